/*
 * Splits a graph's nodes between a source and a sink by a minimum cut, using Boost's
 * Boykov-Kolmogorov solver. Nodes, edges and terminal weights collect in plain vectors first;
 * maxflow() builds the Boost graph from them, solves it and stores each node's side for
 * isSinkSide(). The built graph is kept between solves and discarded when nodes or edges are
 * added, whereas changed terminal weights only rewrite capacities.
 */
#include "KelvMaxFlowGraph.h"

// Boost Graph's edge iterator holds an optional that GCC takes for possibly
// uninitialised when the solver walks all edges; it is set before every use.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boykov_kolmogorov_max_flow.hpp>

namespace {

using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
using FlowGraph = boost::adjacency_list<
    boost::vecS, boost::vecS, boost::directedS, boost::no_property,
    boost::property<boost::edge_capacity_t, qint64,
                    boost::property<boost::edge_residual_capacity_t, qint64,
                                    boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;
using Vertex = Traits::vertex_descriptor;

using Arc = Traits::edge_descriptor;

// Adds the arc pair a -> b, b -> a, each the other's reverse; returns a -> b.
Arc addArcPair(FlowGraph &graph, Vertex a, Vertex b, qint64 capacity, qint64 reverseCapacity)
{
    // Parallel arcs are allowed by vecS, so add_edge always inserts and its success flag can be
    // ignored.
    const Arc forward = boost::add_edge(a, b, graph).first;
    const Arc backward = boost::add_edge(b, a, graph).first;
    boost::put(boost::edge_capacity, graph, forward, capacity);
    boost::put(boost::edge_capacity, graph, backward, reverseCapacity);
    boost::put(boost::edge_reverse, graph, forward, backward);
    boost::put(boost::edge_reverse, graph, backward, forward);
    return forward;
}

} // namespace

struct KelvMaxFlowGraph::Solver
{
    FlowGraph graph;
    // Both lists are indexed by node, so maxflow() can find a node's terminal arcs again without
    // searching the graph.
    std::vector<Arc> fromSource;
    std::vector<Arc> toSink;
};

KelvMaxFlowGraph::KelvMaxFlowGraph(int expectedNodes, int expectedEdges)
{
    // The expected counts only reserve memory; negative ones count as 0.
    m_terminal.reserve(size_t(qMax(0, expectedNodes)));
    m_edges.reserve(size_t(qMax(0, expectedEdges)));
}

KelvMaxFlowGraph::~KelvMaxFlowGraph() = default;

int KelvMaxFlowGraph::addNodes(int count)
{
    // The new ids follow the existing ones: with 5 nodes, adding 3 returns 5 and creates 5 to 7. A
    // count of 0 or less adds nothing and returns the current node count.
    const int first = nodeCount();
    if (count > 0) {
        // Source and sink are numbered right after the nodes, so a graph built for fewer nodes no
        // longer fits.
        m_solver.reset();
        m_terminal.resize(m_terminal.size() + size_t(count), 0);
        m_sinkSide.resize(m_terminal.size(), false);
    }
    return first;
}

bool KelvMaxFlowGraph::addEdge(int a, int b, qint64 capacity, qint64 reverseCapacity)
{
    const int count = nodeCount();
    if (a < 0 || b < 0 || a >= count || b >= count || a == b || capacity < 0 || reverseCapacity < 0)
        return false;
    m_edges.push_back({a, b, capacity, reverseCapacity});
    m_solver.reset();
    return true;
}

void KelvMaxFlowGraph::addTerminalWeights(int node, qint64 source, qint64 sink)
{
    // Only the difference is kept: source 7 and sink 3 add 4. The common 3 would be cut on either
    // side, so it does not affect the split, but the flow maxflow() returns leaves it out.
    if (node >= 0 && node < nodeCount())
        m_terminal[size_t(node)] += source - sink;
}

qint64 KelvMaxFlowGraph::maxflow()
{
    const int count = nodeCount();
    // Node ids serve directly as vertex indices, with the terminals behind them: 10 nodes put the
    // source at 10 and the sink at 11.
    const Vertex source = Vertex(count);
    const Vertex sink = Vertex(count + 1);
    if (!m_solver) {
        m_solver = std::make_unique<Solver>();
        m_solver->graph = FlowGraph(size_t(count) + 2);
        for (const Edge &edge : m_edges)
            addArcPair(m_solver->graph, Vertex(edge.from), Vertex(edge.to), edge.capacity, edge.reverseCapacity);
        for (int node = 0; node < count; ++node) {
            // Every node gets both terminal arcs, even at zero capacity, so a weight that changes
            // sign later needs no new arc.
            m_solver->fromSource.push_back(addArcPair(m_solver->graph, source, Vertex(node), 0, 0));
            m_solver->toSink.push_back(addArcPair(m_solver->graph, Vertex(node), sink, 0, 0));
        }
    }
    FlowGraph &graph = m_solver->graph;
    for (int node = 0; node < count; ++node) {
        const qint64 terminal = m_terminal[size_t(node)];
        // The sign picks the arc: a weight of 4 gives 4 from the source and 0 to the sink, and -3
        // gives 0 and 3.
        boost::put(boost::edge_capacity, graph, m_solver->fromSource[size_t(node)], qMax<qint64>(terminal, 0));
        boost::put(boost::edge_capacity, graph, m_solver->toSink[size_t(node)], qMax<qint64>(-terminal, 0));
    }

    // The solver starts from residuals equal to the capacities: a fresh solve.
    const size_t vertices = boost::num_vertices(graph);
    std::vector<boost::default_color_type> colors(vertices);
    std::vector<Arc> predecessors(vertices);
    std::vector<long> distances(vertices);
    const auto index = boost::get(boost::vertex_index, graph);
    const qint64 flow = boost::boykov_kolmogorov_max_flow(
        graph, boost::get(boost::edge_capacity, graph), boost::get(boost::edge_residual_capacity, graph),
        boost::get(boost::edge_reverse, graph), boost::make_iterator_property_map(predecessors.begin(), index),
        boost::make_iterator_property_map(colors.begin(), index),
        boost::make_iterator_property_map(distances.begin(), index), index, source, sink);

    // The sink's search tree is white, the source's black, free nodes gray.
    for (int node = 0; node < count; ++node)
        m_sinkSide[size_t(node)] = colors[size_t(node)] == boost::white_color;
    return flow;
}

bool KelvMaxFlowGraph::isSinkSide(int node) const
{
    // The answer dates from the last maxflow(). False also covers free nodes, unknown ids and
    // nodes added since then.
    return node >= 0 && node < nodeCount() && m_sinkSide[size_t(node)];
}

int KelvMaxFlowGraph::nodeCount() const
{
    return int(m_terminal.size());
}

qint64 KelvMaxFlowGraph::terminalCapacity(int node) const
{
    // Positive means a net pull to the source, negative to the sink; an unknown node reads 0, like
    // a balanced one.
    return node >= 0 && node < nodeCount() ? m_terminal[size_t(node)] : 0;
}

const std::vector<KelvMaxFlowGraph::Edge> &KelvMaxFlowGraph::edges() const
{
    return m_edges;
}
